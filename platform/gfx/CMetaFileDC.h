// Metafile device context of the class library: records into an enhanced metafile in memory;
// its attribute handle is the reference device context's.
#pragma once

#include "gfx/CDC.h"
#include "gfx/EnhMetaFile.h"

class CMetaFileDC : public CDC
{
    DECLARE_DYNAMIC(CMetaFileDC)

public:
    CMetaFileDC() = default;

    // The file name must be null; the frame is in hundredths of a millimetre (null frames what is
    // drawn); a null reference stands for the screen.
    BOOL CreateEnhanced(CDC* reference, LPCTSTR fileName, LPCRECT frame, LPCTSTR description);
    // Ends the recording: the metafile, which the caller deletes; null when none was recording.
    HENHMETAFILE CloseEnhanced();
    void SetAttribDC(HDC dc) { m_hAttribDC = dc; }
};
