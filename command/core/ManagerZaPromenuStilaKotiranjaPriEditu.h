// The dimension style of the entities an edit dialog changes: the dimensions in the drawing
// that label them, the style name they share, and a new name written into those dimensions.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "entitystore/Id.h"
#include "settings/KlasaStilaKotiranja.h"

class COMMAND_API CManagerZaPromenuStilaKotiranjaPriEditu
{
public:
    CManagerZaPromenuStilaKotiranjaPriEditu() = default;

    // Collects every dimension of model space that labels one of the selected entities.
    // naziv gets the first style name found among those dimensions and then the selected
    // series; rezultat is the number of dimensions collected, or -1 when the names differ or
    // none was found (naziv then being the drawing's default name of the class).
    void Init(const CArray<CId>& izabrani, EKlasaStilaKotiranja klasa, CString& naziv, int& rezultat);
    // Gives every collected dimension the style name.
    void AzurirajStiloveKota(const CString& naziv);

private:
    CArray<CId> m_kote;
};
