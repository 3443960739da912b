// The bar series of the footings as their pages edit them (lengths and spacings in metres): a
// segment of the pad footing's three-segment series and the series of one direction, one set
// of transverse and one set of longitudinal bars of the strip footing.
#pragma once

#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/series/LinijaSerije.h"

// Stored as version 1: the length, the bending item, the diameter, the spacing, the count, the
// left-out bars and the percent flag (one byte); the mark, the bar length and the bar's polyline
// are worked out and never stored. The 2005 layout is the same.
class CPodaciSegmentaSerije : public CFilerUser
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The bending item, which stands for the bar diameter.
    CString m_strOznaka;
    // The bar mark reserved for the segment; -1 none (also a segment with no bars left).
    int m_nPozicija = -1;
    // The developed length of one bar (metres) and its bent polyline, as the preview draws them.
    double m_dDuzinaSipke = 0.0;
    CPoliLinija3d m_sipka;
    // The length is shown as a share of the direction's length.
    bool m_bProcentualno = false;
    double m_dDuzina = 0.0;
    double m_dPrecnik = 0.0;
    double m_dRazmak = 0.0;
    int m_nBrojSipki = 0;
    // End bars counted with the neighbouring segment.
    int m_nIskljuceno = 0;
};

// Stored as version 1: the main-layer flag, then the three segments; the series line and the
// section outline are worked out and never stored. The 2005 layout is the same.
class CPodaciTriSegmentaSerije : public CFilerUser
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // In order along the series line.
    CPodaciSegmentaSerije m_segmenti[3];
    CLinijaSerije m_linijaSerije;
    CPoliLinija3d m_konturaUPreseku;
    // The direction of the main (lower) layer.
    bool m_bGlavna = false;

    // The seven stored fields of segment k (1 to 3; another k changes nothing).
    void PostaviSegment(int k, double duzina, const CString& oznaka, double precnik, double razmak,
                        int brojSipki, int iskljuceno, bool procentualno);
    // The largest diameter: the first segment's, or a larger one of a later segment that has a
    // length.
    double DajNajveciPrecnik() const;
    // The bending item of the first segment with the largest diameter: it stands for the
    // direction wherever one item is needed.
    CString DajOznakuReprezenta() const;
    // Builds the series line from (x0, y0) along X (orientacija 0) or Y (1) with the start and
    // end offsets and the bar length across it as its height (drawing units), one line segment
    // per segment that has a length, each with its count (fiksniBroj) or its spacing; then
    // writes back the lengths, counts, left-out bars and spacings (metres: u per drawing unit).
    // False, with nothing changed, when a segment has no room for the offsets or the line
    // cannot be made.
    bool IzracunajLinijuSerije(double x0, double y0, double pocetak, double kraj, double visina,
                               int orijentacija, bool fiksniBroj, double u);
};

// A set of transverse bars of the strip footing, spread along its length. Stored as version 1:
// the end distances, the bending item and its diameter, the spacing, the count and two reserved
// values; the mark, bar length, bar polyline and series line are worked out and never stored.
class CPodaciSerijeUzn : public CFilerUser
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The series line from (x0, y0) along X over the length less both end distances, the bars
    // of height visina (drawing units; u metres per unit); fiksniBroj keeps the count, else the
    // spacing; then writes back both. False, nothing changed, without room for a bar.
    bool IzracunajLinijuSerije(double x0, double y0, double duzina, double visina, bool fiksniBroj, double u);

    CString m_strOblArm;
    int m_nRedniBroj = -1;
    double m_dDuzinaSipke = 0.0;
    CPoliLinija3d m_poliLinijaSipke;
    CLinijaSerije m_linijaSerije;
    // Stored and copied; nothing uses them.
    unsigned char m_bRezervisano = 0;
    // From the start of the footing to the first bar, from the last bar to its end.
    double m_dRastojanjePocetak = 0.0;
    double m_dRastojanjeKraj = 0.0;
    double m_dPrecnik = 0.0;
    double m_dRazmak = 0.0;
    int m_nBrojKomada = 0;
    int m_nRezervisano = 0;
};

// Longitudinal bars of the strip footing, spread across its width. Stored as version 1: the
// bending item and its diameter, the spacing, the count, the total and ls; the mark, bar length,
// bar polyline and series line are worked out and never stored.
class CPodaciSerijePoduzne : public CFilerUser
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The bottom series from start to end in the zones left of the wall, under it and right of
    // it (drawing units): the outer zones keep the spacing, the middle one the count; an outer
    // zone of no length is left out. False, nothing changed, when the line cannot be made.
    bool IzracunajDonjuSeriju(const CTacka& pocetak, const CTacka& kraj, double levo, double sredina,
                              double desno, double u);
    // A top series from start to end over the length: fiksniBroj keeps the count, else the
    // spacing. False, nothing changed, when the line cannot be made.
    bool IzracunajSerijuNaSegmentu(const CTacka& pocetak, const CTacka& kraj, double duzina, bool fiksniBroj,
                                   double u);

    CString m_strOblArm;
    int m_nRedniBroj = -1;
    double m_dDuzinaSipke = 0.0;
    CPoliLinija3d m_poliLinijaSipke;
    CLinijaSerije m_linijaSerije;
    double m_dPrecnik = 0.0;
    // The spacing (of the outer zones for the bottom series) and the count (of the zone under
    // the wall for the bottom series).
    double m_dRazmak = 0.0;
    int m_nBrojKomada = 0;
    // All bars over every segment.
    int m_nUkupnoSipki = 0;
    // The bar length ls.
    double m_dLs = 0.0;
};
