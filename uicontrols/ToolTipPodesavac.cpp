#include "uicontrols/ToolTipPodesavac.h"

CToolTipPodesavac gToolTipPodesavac;
