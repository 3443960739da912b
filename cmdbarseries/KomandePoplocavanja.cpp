#include "cmdbarseries/KomandePoplocavanja.h"

void Kontar() {}
void Kontob() {}
void Kontpr() {}
void PPSes() {}
