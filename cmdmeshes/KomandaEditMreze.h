// The editing hook of placed meshes (editing type 9): the mesh series dialog in its editing
// mode on the selected meshes, then every applied value written into them, their positions and
// their formwork, each mesh tiled again and the cutting indices renewed.
#pragma once

#include "command/core/KomandaEditInterface.h"
#include "classlib/CString.h"

// What a mesh belonged to before the edit: its position's formwork, type-1 name, B and L.
struct CPocetniPodaci
{
    CId m_oplata;
    CString m_strMreza1;
    double m_dB = 0;
    double m_dL = 0;
};

class CKomandaEditMreze : public AKomandaEditInterface
{
public:
    // The steps of one run.
    enum EKorak
    {
        ekCitaj = 0,
        ekPrimeni = 3,
        ekOdustani = 4,
        ekKraj = 5,
        ekDijalog = 6,
    };

    // ids: the selected meshes, at least one; the answer is always true.
    bool Edit(const OCArray<CId>& ids, const OCArray<SEditRefInfo>& reference) override;

    static AKomandaEditInterface* Napravi();

private:
    int m_nKorak = ekCitaj;
};
