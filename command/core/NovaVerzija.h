// The command queued after start-up: once after a new version of the product is installed it
// prints the product's name and version, and records in the registry that it did.
#pragma once

#include "classlib/CString.h"

namespace NovaVerzija
{
// The product's name and version as the command prints them.
extern const wchar_t* const kProizvod;
extern const wchar_t* const kVerzija;

// Adds the command to the host command registry.
void Registruj();

// The command: prints "<product> <version>" when the registry's last shown version differs
// from this one, then records this one; prints nothing on later runs.
void Komanda();
} // namespace NovaVerzija
