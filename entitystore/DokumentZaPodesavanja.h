// The settings' view of the working drawing's document: its metres per drawing unit, scale and
// fonts (0.01, 1.0 and the default fonts without a document).
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "settings/SettingsDocumentInterface.h"

class ENTITYSTORE_API CDokumentZaPodesavanja : public ASettingsDocumentInterface
{
public:
    double GetKolikoJeMetaraACADUnit() const override;
    double GetRazmera() const override;
    epgFont GetFont(int indeks) override;
    void SetFont(int indeks, const epgFont& font) override;

    static ASettingsDocumentInterface* Napravi() { return new CDokumentZaPodesavanja; }
};
