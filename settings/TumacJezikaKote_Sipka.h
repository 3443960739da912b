// The interpreter of bar labels.
#pragma once

#include "settings/BrojKomadaSipki.h"
#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

// Holds the values of one bar label; m_BrojKomadaSipki supplies both the count text and the total,
// and m_bNx1KaoN affects only the count text.
class SETTINGS_API CTumacJezikaKote_Sipka : public ATumacJezikaKote, public SPoljaSipke
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    CBrojKomadaSipki m_BrojKomadaSipki;
    CString m_sKomentar;
    bool m_bNx1KaoN = false;
};
