// The handlers of the series commands, and the pieces of KSO that do not need its dialog.
#pragma once

#include "classlib/Types.h"

class AcEdJig;
class CId;

// The module whose resources the series dialogs are found in while they run.
extern HINSTANCE ghKomandeSerijaModul;

void KSO();
void KSPod();
void KSPop();
void PSO();
void PSPod();
void PSPop();

// 1 when some formwork of the document holds a constant position of a polyline bar with at
// least one drawn bar, else 0.
int PostojiSipkaZaSeriju();
// Whether a series can be made of the selected bar or representative: its shape is no circle
// or spiral and its position is constant. Otherwise says why and answers false.
bool MozeSerijaOdSipke(const CId& sipka);
// The drawn bar gives way to the new series: it leaves its position and is erased, then the
// series is dimensioned. Nothing happens when no series was made.
void ZameniSipkuSerijom(const CId& sipka, const CId& novaSerija);
// The dimension line of a new series in section that belongs to its series line (KSPod, KSPop,
// PSPop, by the series kind): placed when the series' style asks for it, and then the series is
// dimensioned; without it the series is withdrawn, and a variable position it leaves becomes
// constant where the entity model allows it.
void KotnaLinijaSerijeUPreseku(const CId& serija, int tipSerije);
// Drags the dimension line of a variable series' area with the jig while variable series draw
// none of their own; they draw it again afterwards, also when the jig throws. False when the
// user cancelled.
bool UnesiPolozajKotneLinijeOblasti(AcEdJig& jig);
