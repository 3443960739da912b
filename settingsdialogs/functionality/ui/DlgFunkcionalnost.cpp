#include "settingsdialogs/functionality/ui/DlgFunkcionalnost.h"

double CDlgFunkcionalnost::s_dTgOtklonaOko90 = 0;
double CDlgFunkcionalnost::s_dTgOtklonaOko270 = 0;
