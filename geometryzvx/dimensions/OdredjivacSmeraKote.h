// The side on which the labels of the segments of a bar go: for each segment of the centre
// line, the unit direction away from its neighbours and from the inside of its bends. Also the
// lowest and longest segment, and where the one dimension of a stirrup goes.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka.h"

class ASegment3d;
class CPoliLinija3d;
class CVektor;

class GEOMETRYZVX_API COdredjivacSmeraKote
{
public:
    // The polyline is not copied: it must outlive the finder unchanged.
    explicit COdredjivacSmeraKote(CPoliLinija3d const& p);
    COdredjivacSmeraKote(COdredjivacSmeraKote const&) = default;

    // The centroid of the polyline.
    CTacka const& Centar() const { return m_Centar; }
    // Null when the polyline has no segment i.
    CVektor SmerSeg(int i) const;
    // The first of equally long ones; -1 without segments.
    int IndexNajduzegSegmenta() const;
    // The first whose middle lies lowest in the plane of the polyline (else by world y); -1
    // without segments.
    int IndexNajdonjegSegmenta() const;
    // Down and along the plane of a planar polyline; else -y and x.
    CVektor SmerKoteUzengije() const;
    CVektor SmerTekstaKoteUzengije() const;
    // The middle of the bottom edge of the extents in the plane of the polyline.
    CTacka KotaUzengije() const;

private:
    // From the centre of an arc to its middle; null for a straight segment.
    static CVektor PravacLuka(ASegment3d const* s);
    // Away from the previous and the next segment (either may be null).
    static CVektor PravacOdSuseda(ASegment3d const* s, ASegment3d const* prethodni,
                                  ASegment3d const* sledeci);
    // The horizontal normal of a straight segment that points away from the centre.
    static CVektor PravacOdCentra(CTacka const& centar, ASegment3d const* s);

    CPoliLinija3d const* m_pPoliLinija;
    CTacka m_Centar;
};
