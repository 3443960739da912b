// The editing hook of dimensions and specifiers without a table (editing type 11): the dimension
// styles of the edited entities by style class, and for one specifier also the orientation of
// its picture.
#pragma once

#include "command/core/KomandaEditInterface.h"

class CKomandaEditRefInterface : public AKomandaEditInterface
{
public:
    // The factory of editing type 11; the caller owns the hook.
    static AKomandaEditInterface* Napravi();

    // True when styles were applied through the style choice; false on Cancel and always after
    // the one-specifier dialog.
    bool Edit(const OCArray<CId>& ids, const OCArray<SEditRefInfo>& infos) override;
};
