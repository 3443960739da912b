// The default dimension style of a class as the previews read it from the drawing's document.
#pragma once

#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "settings/KlasaStilaKotiranja.h"

#include <algorithm>

namespace sp
{
// A copy of the style of the class that the class's default name names, the list's first when
// the list lacks the name; false, nothing copied, when the list holds no style.
template <class Stil> bool PodrazumevaniStil(const CDokument& d, EKlasaStilaKotiranja klasa, Stil& stil)
{
    const CDokumentStilKote& stilovi = d.GetStilKoteR();
    const AConfigList* lista = stilovi.ConfigListR(klasa);
    if (!lista || lista->Count() <= 0) return false;
    const int i = std::max(0, lista->Find(stilovi.DajDefaultNazivStila(klasa, 0)));
    const auto* s = dynamic_cast<const Stil*>(lista->DataR(i));
    if (!s) return false;
    stil = *s;
    return true;
}
} // namespace sp
