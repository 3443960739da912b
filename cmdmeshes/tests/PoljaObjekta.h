// The stored fields of an object of the entity model as text, for a record compared with
// uzorak::Proveri: what a command leaves, every field at once.
#pragma once

#include "host/DxfFiler.h"

#include <sstream>
#include <string>

namespace poljaobjekta
{
// The stored fields of an object, a DXF group a line ("code value"), from its first subclass
// marker on (without the handle and owner).
inline std::string Polja(const AcDbObject* o)
{
    AcDbDxfFiler filer;
    o->dxfOutFields(&filer);
    std::istringstream tekst(filer.toText());
    std::string r, kod, vrednost;
    bool posleMarkera = false;
    while (std::getline(tekst, kod) && std::getline(tekst, vrednost))
    {
        kod.erase(0, kod.find_first_not_of(' '));
        posleMarkera = posleMarkera || kod == "100";
        if (posleMarkera) r += kod + " " + vrednost + "\n";
    }
    return r;
}

} // namespace poljaobjekta
