// The standard dimension of bars as the drawing shows it: the preview's picture (the label on an
// underlined text line, a leader to each dimensioned point) written with the host's primitives.
// The label rows are the two sequences of the preview's drawing, its text start the text point,
// its settings the dimension line and text of the dimension's class.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "geometryzvx/dimensions/GeometrijaKote.h"
#include "settings/EntityPropertyGroups.h"

class AcGiWorldDraw;

class ENTITYSTORE_API CAcadCrtezKoteSipkeStd : public CCrtezKoteSipkeStd
{
public:
    // What a dimension draws while a multi-segment dimension is dragged.
    enum ETipDragModa : int
    {
        etdmSve = 0,
        // Lines and text, no pointer, the text along the x axis.
        etdmBezPokazivaca = 1,
        // As 1, along the dimension's own direction.
        etdmBezPokazivacaSaPravcem = 2,
    };
    // Set by the multi-segment jig; 0 otherwise, never stored.
    static ETipDragModa s_eDefaultTipDragModa;

    CAcadCrtezKoteSipkeStd();
    CAcadCrtezKoteSipkeStd(CAcadCrtezKoteSipkeStd const&) = delete;
    CAcadCrtezKoteSipkeStd& operator=(CAcadCrtezKoteSipkeStd const&) = delete;
    ~CAcadCrtezKoteSipkeStd() override = default;

    void PostaviRedove(const OCArray<COznaceniTekst>& gore, const OCArray<COznaceniTekst>& dole);
    // A row as one line of text: its marked pieces in the brackets of the text's symbol kind.
    CString Red(bool gore) const;

    // The underline from the text start along the direction, as long as the upper row (the
    // lower one, or one text height, when that is empty); the upper row on it and the lower one
    // under it; each line's leader: by point straight to the nearer end of the underline, a
    // longer line through its vertices to the text start; the pointer, a filled circle of 0.4
    // text heights, at each line's first vertex. Nothing without a text height.
    void Nacrtaj(AcGiWorldDraw* wd) const;

    // The settings (the base's pointers name these).
    epgKotnaLinija m_kotnaLinija;
    epgTekstKote m_tekstKote;
    // Text height in drawing units; the label's width factor is the text font's.
    double m_dVisina = 0;
    // One per dimensioned entity, its first vertex the attachment point.
    OCArray<CGeometrijaKotneLinije> m_linije;
    bool m_bPokazivac = true;
    // No entity opens: the underline alone.
    bool m_bSamoPodvlaka = false;
};
