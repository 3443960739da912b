// The dimensioning service that other modules reach through the command infrastructure: the
// dimension jig, or the multi-segment one when "ViseSegKota" is on, on an entity they have just
// made, and the style choice of one style class.
#pragma once

#include "command/core/KotiranjeInterface.h"

class CKotiranjeInterfaceImp : public AKotiranjeInterface
{
public:
    // Runs a jig on the entity: the multi-segment one or not, with the forced procedure (-1
    // without force).
    using FPokretanjeJiga = void (*)(bool viseSegmentna, const CId& entitet, int procedura);

    // Force dimensions a class without a procedure by procedure 3, and a spiral always.
    void Kotiraj(const CId& entitet, bool forsirano) override;
    // The style dialog in mode 1 for the class of info, *stil shown; OK writes the choice.
    bool IzaberiStilKote(SEditRefInfo* info, CString* stil) override;

    // The factory that the module registers; the caller owns the object.
    static AKotiranjeInterface* Napravi();
    // Puts the jig runner in place (null: the jigs themselves); the one before is returned.
    static FPokretanjeJiga PostaviPokretanje(FPokretanjeJiga pokretanje);
};
