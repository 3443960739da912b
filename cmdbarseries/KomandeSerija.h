// The handlers of the series commands. Until the series dialogs exist they do nothing.
#pragma once

void KSO();
void KSPod();
void KSPop();
void PSO();
void PSPod();
void PSPop();
