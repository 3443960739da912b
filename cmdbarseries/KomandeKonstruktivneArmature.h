// The commands that lay constructive reinforcement along a line, in an area or in a section,
// and the conversion of constant series in plan into it.
#pragma once

class CDuz;
struct SUnosDuzi;

void KomandaKontar();
void KomandaKontob();
void KomandaKontpr();
// The two-point input of Kontar: non-zero for a non-empty line; 0 on cancel or after the
// conversion chosen by its keyword.
int UnosDuziKontar(SUnosDuzi& unos, CDuz& duz);
void KonverzijaKonstSerija();
