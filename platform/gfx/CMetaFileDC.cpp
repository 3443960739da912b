/*
 * Starts and ends the recording of an enhanced metafile: while it records, m_hDC is the recording
 * context, and closing it clears both handles and yields the metafile.
 */
#include "gfx/CMetaFileDC.h"

IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

BOOL CMetaFileDC::CreateEnhanced(CDC* reference, LPCTSTR fileName, LPCRECT frame, LPCTSTR description)
{
    if (m_hDC) return FALSE;
    HDC attribute = reference ? reference->m_hAttribDC : nullptr;
    m_hDC = CreateEnhMetaFileW(attribute, fileName, frame, description);
    if (!m_hDC) return FALSE;
    // Without a reference, the recording context answers attribute queries itself.
    m_hAttribDC = attribute ? attribute : m_hDC;
    return TRUE;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced()
{
    if (!m_hDC) return nullptr;
    HENHMETAFILE metafile = CloseEnhMetaFile(m_hDC);
    m_hDC = m_hAttribDC = nullptr;
    return metafile;
}
