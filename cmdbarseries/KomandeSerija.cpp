#include "cmdbarseries/KomandeSerija.h"

void KSO() {}
void KSPod() {}
void KSPop() {}
void PSO() {}
void PSPod() {}
void PSPop() {}
