// The geometry panel of the mesh-in-section dialog: the offsets of the line's start, end and
// segments ("a poc", "a kraj", "a seg", the common "a"), the chosen segment's length ("L seg")
// and a circle's offset and lap, kept in the preview. The dialog shows the edits' values (an
// empty value is an empty edit) and implements its notifier with the last two operations.
#pragma once

#include <optional>

class CEditWithCmndGCMrezaUPreseku;

class CPanelGeometrijeMrezeUPreseku
{
public:
    // The common "a" when there is none.
    static constexpr double kBezZajednickog = 1e6;

    explicit CPanelGeometrijeMrezeUPreseku(CEditWithCmndGCMrezaUPreseku& pregled) : m_pregled(pregled) {}

    // New mode: every offset 0 (a planar polyline) or the circle's offset and lap 0.
    void PocetneVrednosti();

    // The kill-focus handlers. True when the change was applied: the offset line is rebuilt, and
    // the dialog rebuilds the tiling records (content 0, region not unchecked) and redraws.
    bool UnesiPocetniOfset(double v);
    bool UnesiKrajnjiOfset(double v);
    bool UnesiOfsetSegmenta(double v);
    bool UnesiZajednickiOfset(std::optional<double> v);
    bool UnesiOfsetKruga(double v);
    // New mode as the other offsets; edit mode the common lap, into the preview and, with one
    // record, into its geometry (the dialog only redraws).
    bool UnesiPreklop(double v);
    // The chosen segment's new length, first or last segment only.
    bool UnesiDuzinuSegmenta(double v);

    // The common "a": set when the start, end and every segment offset equal the reference value.
    void ProveriZajednickiOfset();

    void PromenjenIzabraniSegment();
    void OsveziDuzineSegmenata();

    // 2042 "a", 1051 "a poc", 1052 "a kraj", 1053 "a seg", 1055 circle "a", 1054 "Preklop",
    // 1059 "L seg".
    std::optional<double> m_a, m_aPoc, m_aKraj, m_aSeg, m_aKruga, m_preklop, m_duzinaSegmenta;
    bool m_bDuzinaSegmentaOmogucena = false;
    bool m_bOkOmogucen = true;
    double m_dZajednickiOfset = kBezZajednickog;
    // Edit mode: the lap all edited meshes share.
    double m_dZajednickiPreklop = 0;

private:
    bool Primeni();
    // Whether the chosen segment may take a new length: the first or the last one.
    bool KrajnjiSegment() const;

    CEditWithCmndGCMrezaUPreseku& m_pregled;
};
