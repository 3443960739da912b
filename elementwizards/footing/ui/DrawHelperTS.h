// Draws the series of one direction of a pad footing into a preview the way the drawing shows
// them: temporary positions and series, never added to a drawing, draw themselves.
#pragma once

#include "elementwizards/footing/ui/DrawHelper.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <vector>

class CFormatKompleksneJedinice;
class CPodaciOblikSipke;
class CPodaciSegmentaSerije;
class CPodaciStilaKote_SerijaUOsnovi;
class CPodaciStilaKote_SerijaUPoprecnomPreseku;
class CWizardTemeljnaStopa;

// One split line of a series with the segment it draws: the designation, position number,
// developed bar length and diameter of the first segment of that designation.
struct SLinijaSegmenta
{
    CLinijaSerije m_linija;
    CString m_strOznaka;
    int m_nPozicija = 0;
    double m_dDuzinaSipke = 0;
    double m_dPrecnik = 0;
    const CPoliLinija3d* m_pSipka = nullptr;
};

// The series line split into one line per run of equal designations, each paired with the
// designation of the run's first segment. Segments without bars draw no line and take no place
// in the pairing.
std::vector<SLinijaSegmenta> LinijeSegmenata(const CLinijaSerije& linija,
                                             const OCArray<CPodaciSegmentaSerije>& segmenti);

// The series in plan of one split line and the position it draws: the segment's bar moved to
// one third of the line, the line's bar angle and crossings found where that bar crosses it;
// the series carries that bar as its representative's.
// False, out unchanged, for a line or a bar without two nodes.
struct SSerijaUOsnovi
{
    CPozicijaSipke m_pozicija;
    CKonstSerijaUosnovi m_serija;
};
bool NapraviSerijuUOsnovi(const SLinijaSegmenta& ls, const CTacka& Q0, const CWizardTemeljnaStopa& w,
                          const CPodaciOblikSipke& oblik, bool uzengija, SSerijaUOsnovi& out);

class CDrawHelperTS : public CDrawHelper
{
public:
    using CDrawHelper::CDrawHelper;
    ~CDrawHelperTS() override;

    // The series cut across: dots beside the line moved by the offset (down for the main
    // layer, up otherwise when horizontal), with their dimension when the wizard asks for it.
    void DrawSeriesInCrossSection(double pomak, const OCArray<CPodaciSegmentaSerije>& segmenti,
                                  const CWizardTemeljnaStopa& w, const CPodaciTriSegmentaSerije& serija,
                                  const CPodaciOblikSipke& oblik, double faktorTeksta,
                                  const CPodaciStilaKote_SerijaUPoprecnomPreseku& stil,
                                  const CString& oznakaCelika, bool horizontalno, double razmera);
    // The series in plan with its representative bar at one third of each split line, along Y
    // or along X, with its dimension when the wizard asks for it.
    void DrawSeriesInPlan(const OCArray<CPodaciSegmentaSerije>& segmenti, const CWizardTemeljnaStopa& w,
                          const CPodaciTriSegmentaSerije& serija, const CPodaciOblikSipke& oblik, bool poY,
                          bool uzengija, double faktorTeksta, const CPodaciStilaKote_SerijaUOsnovi& stil,
                          const CString& oznakaCelika, double razmera);
    // The series of direction 0 (along X) or 1 (along Y) in long section beside the plan,
    // labelled with the length of each segment.
    void DrawSeriesInLongSection(double faktorTeksta, int smer, const CWizardTemeljnaStopa& w,
                                 const COblikovanjeArmatureItem& item,
                                 const CFormatKompleksneJedinice& format);
};
