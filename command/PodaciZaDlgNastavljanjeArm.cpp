#include "command/PodaciZaDlgNastavljanjeArm.h"

int (*CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja)() = nullptr;
