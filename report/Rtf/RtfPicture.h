// The shape that floats an enhanced-metafile picture in an RTF document.
#pragma once

#include "report/Rtf/RtfWriter.h"

// The opening of a shape that floats a picture (the caller has opened a group and writes the
// picture group after it), or, with opening cleared, its closing.
class CRtfPictureEmbedding : public CRtfObject
{
public:
    CRtfPictureEmbedding(double width, double height, double left, bool inHeader, bool opening)
        : m_dWidth(width), m_dHeight(height), m_dLeft(left), m_bInHeader(inHeader), m_bOpening(opening)
    {
    }
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 144; }

    double m_dWidth;
    double m_dHeight;
    double m_dLeft;
    bool m_bInHeader;
    bool m_bOpening;
};
