// The handlers of the module's commands: single bars in cross section (PPresek), along a line
// (LPresek), section extraction (VPresek), the whole beam section (CPresek), section symbols
// (SPresek) and the editing of a section's arrangement (EPresek).
#pragma once

void PPresek();
void LPresek();
void VPresek();
void CPresek();
void SPresek();
void EPresek();
