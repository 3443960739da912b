#include "command/CommandHandlers.h"

void gfnStartDlgPozicijeOplata() {}
void PRazm() {}
void PUcs() {}
void LPom() {}
void Preopl() {}
void Vident() {}
void Sakr() {}
void SKalk() {}
void OCrt() {}
void GOplata() {}
void ZVXPKOPL() {}
void TSipka() {}
void SBaza() {}
void OBaza() {}
void MPBaza() {}
void TOplata() {}
void Sidr() {}
void Dodseg() {}
void PPoz() {}
void PozS() {}
void EEdit() {}
void Izgled() {}
