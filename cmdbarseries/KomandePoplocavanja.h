// The handlers of the tiling and assembly reinforcement commands. Until those commands exist
// they print nothing and change nothing.
#pragma once

void Kontar();
void Kontob();
void Kontpr();
void PPSes();
void PPLuc();
