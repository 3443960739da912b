// The cross-section style picker: its sample is a given bar position, or sample values.
#pragma once

#include "command/core/BiracStilaKoteSaPreviewom.h"
#include "entitystore/Id.h"

class COMMAND_API CBiracStilaKotePoprecnogPresekaSaPreviewom : public CBiracStilaKoteSaPreviewom
{
public:
    CBiracStilaKotePoprecnogPresekaSaPreviewom(int idCombo, int idPreview,
                                               APrimalacObavestenjaOdBiracaStilaKote* primalac)
        : CBiracStilaKoteSaPreviewom(PoprecniPresek, tiNema, tgsPoli, idCombo, idPreview, primalac)
    {
    }

    // Null: sample values.
    CId m_idPozicije;
    int m_nBrojKomada = 0;
    CString m_strKomentar;

protected:
    // An id that names no bar position leaves the preview as it was.
    bool _NapuniPodatkeZaCrtanje(int indeksStila) override;
};
