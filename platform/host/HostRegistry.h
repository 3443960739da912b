// The host's own tree in the registry: its release key, the current version and the profiles
// with their template folder and menu file.
#pragma once

#include <string>

namespace host
{
// On a machine whose registry has no host release yet, writes a consistent tree for release
// R18.0 with one profile, "<<Unnamed Profile>>", whose template folder and menu file lie in
// dataFolder (created). False when the tree was there already or could not be written.
bool SeedHostRegistry(const std::wstring& dataFolder);
// The name of the host's current profile as the registry has it; empty when it has none.
std::wstring CurrentProfileFromRegistry();
} // namespace host
