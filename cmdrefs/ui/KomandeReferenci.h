// The handlers of the module's commands: dimensions (Kota, Vskota) and specifiers (Spec,
// TSpec, MSpec, OSpec).
#pragma once

void KomandaKota();
void KomandaVskota();
void KomandaSpec();
void KomandaTSpec();
void KomandaMSpec();
void KomandaOSpec();
