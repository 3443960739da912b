// The handlers of the tiling and assembly reinforcement commands.
#pragma once

void Kontar();
void Kontob();
void Kontpr();
void PPSes();
void PPLuc();
