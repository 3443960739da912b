// The mesh style picker: its sample is a given mesh position, or the first mesh of the base.
#pragma once

#include "command/core/BiracStilaKoteSaPreviewom.h"
#include "entitystore/Id.h"

class COMMAND_API CBiracStilaKoteMrezeSaPreviewom : public CBiracStilaKoteSaPreviewom
{
public:
    CBiracStilaKoteMrezeSaPreviewom(int idCombo, int idPreview,
                                    APrimalacObavestenjaOdBiracaStilaKote* primalac)
        : CBiracStilaKoteSaPreviewom(Mreza, tiNema, tgsPoli, idCombo, idPreview, primalac)
    {
    }

    // Null: the first mesh of the base.
    CId m_idPozicije;
    bool m_bObostrano = false;
    int m_nBrojKomada = 1;
    CString m_strKomentar;

protected:
    // An id that names no mesh position leaves the preview as it was.
    bool _NapuniPodatkeZaCrtanje(int indeksStila) override;
};
