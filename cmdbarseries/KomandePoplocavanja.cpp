/*
 * Gives PPSes an empty body, so the command changes nothing.
 */
#include "cmdbarseries/KomandePoplocavanja.h"

void PPSes() {}
