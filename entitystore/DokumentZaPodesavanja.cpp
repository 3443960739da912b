#include "entitystore/DokumentZaPodesavanja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"

namespace
{
// v(document) in a read of the working drawing's document, `bez` without one.
template <class T, class F> T Procitaj(T bez, F v)
{
    CBaseManager manager;
    const CDokument* dokument = CDokument::getR(manager);
    if (!dokument) return bez;
    T vrednost = v(*dokument);
    manager.closeobj(dokument);
    return vrednost;
}
} // namespace

double CDokumentZaPodesavanja::GetKolikoJeMetaraACADUnit() const
{
    return Procitaj(0.01, [](const CDokument& d) { return d.GetKolikoJeMetaraACADUnit(); });
}

double CDokumentZaPodesavanja::GetRazmera() const
{
    return Procitaj(1.0, [](const CDokument& d) { return d.GetRazmera(); });
}

epgFont CDokumentZaPodesavanja::GetFont(int indeks)
{
    return Procitaj(epgFont(), [indeks](const CDokument& d) { return d.GetFont(indeks); });
}

void CDokumentZaPodesavanja::SetFont(int indeks, const epgFont& font)
{
    CBaseManager manager;
    CDokument* dokument = CDokument::getW(manager);
    if (!dokument) return;
    dokument->SetFont(indeks, font);
    manager.closeobj(dokument);
}
