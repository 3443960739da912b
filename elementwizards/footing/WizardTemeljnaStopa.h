// The pad footing's input: a rectangular block with an optional sloped top rising to a column,
// reinforced by a bottom mesh of bent bars in two directions of three segments each, and the
// display options. Lengths in metres, angles in radians.
#pragma once

#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "entitystore/WizardData.h"
#include "classlib/CString.h"

// Stored as version 2 (the 2005 layout the same): the section along Y, the name, the twelve
// lengths and angles, the steel, both bar shapes, both directions, then the display flags with
// their dimension styles. Version 1 has no section along Y and leaves it as it was. The series
// lines, bar polylines, outlines, bar lengths and marks are worked out and never stored.
class CWizardTemeljnaStopa final : public AWizardData
{
public:
    static constexpr int kVerzija = 2;

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Versions 1 and 2; another version (told), or a record that ends early, leaves the data as
    // it was: 0.
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiTemeljnaStopa; }

    CString GetCelik() const { return m_strCelik; }

    // Both series lines from the drawing's metres per unit and the bending items of the
    // directions' largest bars: direction 1 along X at 27 % of b, direction 2 along Y at 65 %
    // of a, the outer bars inside the other direction's bends; fiksniBroj keeps the segments'
    // counts, else their spacings. False when a direction has no room (direction 2 is not tried
    // after direction 1 failed) or there is no drawing.
    bool IzracunajSerije(bool fiksniBroj);
    // The leg heights of both bar shapes: c less both covers for the main layer, less twice the
    // main layer's largest bar more for the layer above it. False, with nothing changed, when a
    // height would not be positive.
    bool IzracunajVisineKraka();
    // The steel and bending items replaced by the drawing's standard where it does not know
    // them, and each dimension style the drawing lacks by its default style.
    void ProveriNazive();
    // Reserves bar marks in the current formwork, direction 2 first: one per designation among a
    // direction's segments that have bars left; segments with equal designations share it, a
    // segment with no bars left keeps -1. False, the marks unchanged, when the formwork has too
    // few free numbers (the page tells the user) or there is no drawing.
    bool DodeliPozicije();

    CString m_strNaziv;
    double m_dA = 0.0;
    double m_dB = 0.0;
    // Edge height of the block and the rise of its top to the column.
    double m_dC = 0.0;
    double m_dD = 0.0;
    // The column's sides and centre, measured from the footing's edges.
    double m_dAs = 0.0;
    double m_dBs = 0.0;
    double m_dXs = 0.0;
    double m_dYs = 0.0;
    // Slope angles of the top along X and Y.
    double m_dUgaoX = 0.0;
    double m_dUgaoY = 0.0;
    // Covers at the vertical faces and at the top and bottom.
    double m_dZastitniSlojV = 0.0;
    double m_dZastitniSlojH = 0.0;
    CString m_strCelik;
    // Direction 1: bars along Y spread along X; direction 2: bars along X spread along Y.
    CPodaciTriSegmentaSerije m_serija1;
    CPodaciTriSegmentaSerije m_serija2;
    CPodaciOblikSipke m_oblik1;
    CPodaciOblikSipke m_oblik2;
    bool m_bPrikaziOplatu = false;
    bool m_bKoteOplate = false;
    CString m_strStilKoteOplate;
    bool m_bArmatura = false;
    bool m_bKoteSerijeUOsnovi = false;
    bool m_bReprezent = false;
    bool m_bPunPrikaz = false;
    CString m_strStilKoteSerijeUOsnovi;
    // The section along X above the plan, the section along Y left of it.
    bool m_bHorizontalniPresek = false;
    bool m_bVertikalniPresek = false;
    bool m_bKoteSerijeUPreseku = false;
    CString m_strStilKoteSerijeUPreseku;
    bool m_bKotePoduzneSipke = false;
    CString m_strStilKotePoduzneSipke;
};

// An empty pad footing for the drawings that store one; null without memory.
AWizardData* NapraviWizardTemeljnaStopa();

// The built-in pad footing: made once with its factory values, then on every call checked
// against the drawing, its series computed and its leg heights set.
const CWizardTemeljnaStopa& GetDefaultWizardTemeljnaStopa();
