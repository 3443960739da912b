/*
 * Writes the RTF shape around a picture in two halves, so that the caller can put the picture
 * group between them.
 */
#include "report/Rtf/RtfPicture.h"

bool CRtfPictureEmbedding::Write(CRtfWriter& w)
{
    // Closes the "sv", "sp" and "shpinst" groups that the opening half leaves open, innermost
    // first. The count must follow that half; the outer group stays with the caller.
    if (!m_bOpening) return w.EndGroup() && w.EndGroup() && w.EndGroup();
    const int left = RtfTwips(m_dLeft);
    if (!(w.ControlWord(L"shp") && w.BeginGroup() && w.ControlWord(L"*") && w.ControlWord(L"shpinst") &&
          w.ControlWordN(L"shpleft", left) && w.ControlWordN(L"shptop", 0) &&
          w.ControlWordN(L"shpright", left + RtfTwips(m_dWidth)) &&
          w.ControlWordN(L"shpbottom", RtfTwips(m_dHeight)) &&
          w.ControlWordN(L"shpfhdr", m_bInHeader ? 1 : 0) && w.ControlWord(L"shpbxcolumn") &&
          w.ControlWord(L"shpbypara") && w.ControlWordN(L"shpwr", 2) && w.ControlWordN(L"shpwrk", 0)))
        return false;
    // A picture frame; a reader that misses the type still shows the picture.
    w.ShapeProperty(L"shapeType", 75);
    return w.BeginGroup() && w.ControlWord(L"sp") && w.BeginGroup() && w.ControlWord(L"sn") &&
           w.Text(L"pib") && w.EndGroup() && w.BeginGroup() && w.ControlWord(L"sv");
}
