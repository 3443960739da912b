/*
 * Splits the selected ids into those whose key is in the set-aside map and the rest, then redraws
 * the rest with no pen of their own and the found ones with one pen in the secondary dialog line
 * colour.
 */
#include "command/core/HighlightedRedrawUtility.h"
#include "command/positions/EditWithCmndGCPromenaPozicijeIOplate.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"

void CEditWithCmndGCPromenaPozicijeIOplate::PostaviPodatke(const CArray<CId>* selektovani,
                                                           const CIzuzeti* izuzeti)
{
    m_pSelektovani = selektovani;
    m_pIzuzeti = izuzeti;
}

void CEditWithCmndGCPromenaPozicijeIOplate::Draw()
{
    if (!m_pSelektovani) return;
    CArray<CId> obicni, izuzeti;
    for (int i = 0; i < m_pSelektovani->GetSize(); ++i)
    {
        const CId& id = (*m_pSelektovani)[i];
        int x = 0;
        // Presence of the key decides and the value read into x is ignored; without a map each id
        // counts as ordinary.
        if (m_pIzuzeti && m_pIzuzeti->Lookup(id.AsInt64(), x))
            izuzeti.Add(id);
        else
            obicni.Add(id);
    }
    CHighlightedRedrawUtility::Redraw(GetGC(), obicni, nullptr);
    pgLinija pero;
    pero.m_crBoja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
    CHighlightedRedrawUtility::Redraw(GetGC(), izuzeti, &pero);
}
