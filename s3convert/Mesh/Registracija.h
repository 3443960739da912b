// The set-up step that makes the legacy mesh classes known to the host (the last class step of
// the module) and its clean-up (the first).
#pragma once

#include "classlib/Types.h"
#include "s3convert/DbSys/LegacyRegistration.h"

// The kernel's tolerance from the legacy one, the mesh position, the mesh and the mesh in
// section under their DXF names, the class tree, the mesh reactor on the editor. A class held
// under one of the names by another class is the check "Class mismatch" and registers nothing;
// the same class registered before stays. 1.
int RegisterLegacyMeshClasses(SLegacyAppData* data, HINSTANCE instance);
// The reactor off the editor, then the mesh in section, the mesh and the mesh position. 1.
int UnregisterLegacyMeshClasses();
