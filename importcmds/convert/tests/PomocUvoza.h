// What the conversion tests build their records from and read back.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "importcmds/exchange/StruktureZaExportStavrix5.h"

// A straight segment of the exchange file.
inline CSegment Duz(CTacka const& a, CTacka const& b)
{
    CSegment s;
    s.m_bDuz = 1;
    s.m_duz.SetTemena(a, b);
    return s;
}

// The drawing's current formwork.
inline CId TekucaOplata()
{
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    const CId id = d ? d->GetTekucaOplata() : CId();
    if (d) mgr.closeobj(d);
    return id;
}
