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

class CPodaciSerijeUzn
{
public:
    CString m_strOblArm;
    // From the start of the footing to the first bar, from the last bar to its end.
    double m_dRastojanjePocetak = 0.0;
    double m_dRastojanjeKraj = 0.0;
    double m_dPrecnik = 0.0;
    double m_dRazmak = 0.0;
    int m_nBrojKomada = 0;
};

class CPodaciSerijePoduzne
{
public:
    CString m_strOblArm;
    double m_dPrecnik = 0.0;
    double m_dRazmak = 0.0;
    int m_nBrojKomada = 0;
    // The bar length ls.
    double m_dLs = 0.0;
};
